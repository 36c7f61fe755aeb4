#include <cstdio>

int main() {
    std::puts("groundbreak");
    return 0;
}
