#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessApp.h"

int main(int argc, char** argv) {
    auto options = app::AppOptions::parse(argc, argv);
    if (!options) {
        std::cerr << "groundbreak: " << options.error() << "\n" << app::AppOptions::usage();
        return 2;
    }
    if (options.value().help) {
        std::cout << app::AppOptions::usage();
        return 0;
    }
    if (!options.value().headless) std::cerr << "groundbreak: the window build is not in yet; running headless\n";
    return app::runHeadless(options.value());
}
