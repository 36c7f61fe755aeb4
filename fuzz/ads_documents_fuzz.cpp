// The documents the game downloads, from untrusted bytes: the cross-promotion
// descriptor and the remote settings must parse or refuse, never crash, and a
// descriptor that parses must agree with itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "monetise/CrossPromoDescriptor.h"
#include "platform/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto d = game::CrossPromoDescriptor::parseResponse(text, &why)) {
        if (d->AppsCount != static_cast<int>(d->Items.size())) std::abort();
    } else if (why.empty()) {
        std::abort();  // a refusal always says why
    }
    auto values = plat::parseRemoteValues(text);
    if (!values && values.error().empty()) std::abort();
    return 0;
}
