/*
 * Splits a text into UTF-8 characters and adds them to a label from a coroutine that sleeps until
 * the next one is due, measuring from one fixed start time.
 */
#include "play/TypingEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/world/World.h"

namespace game {

std::vector<std::string> TypingEffect::characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so it takes 2 bytes. A stray
        // continuation byte counts as 1, which keeps the loop moving.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

plat::Routine<> TypingEffect::type(plat::Ref<plat::Text> label, std::string text, std::function<void()> done) {
    auto chars = characters(text);
    plat::World& world = plat::World::current();
    const double start = world.simTime();
    std::size_t shown = 0;
    while (shown < chars.size()) {
        double elapsed = world.simTime() - start;
        // The small margin keeps a resume that lands on a boundary from waiting one more frame.
        auto due = static_cast<std::size_t>(std::floor(elapsed / kSecondsPerCharacter + 1e-6)) + 1;
        // At 0.12 s, due is floor(2.4) + 1 = 3; the cap stops a late resume from reading past the
        // end.
        due = std::min(due, chars.size());
        while (shown < due) label->text += chars[shown++];
        if (shown >= chars.size()) break;
        double next = start + static_cast<double>(shown) * kSecondsPerCharacter;
        co_await plat::seconds(static_cast<float>(next - world.simTime()));
    }
    if (done) done();
}

}  // namespace game
