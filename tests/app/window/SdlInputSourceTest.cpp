#include <gtest/gtest.h>

#include <SDL.h>
#include "app/window/SdlInputSource.h"
#include "platform/input/KeyCode.h"

namespace plat {
namespace {

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// No window: sizes read as unknown and points are pixels.
TEST(SdlInputSourceTest, AClickIsJudgedWhereItHappenedWhenThePointerMovesOnInTheSameFrame) {
    SdlInputSource in(nullptr);
    // A quick click, then the pointer moves on and a key goes down, all before one frame.
    for (const SDL_Event& e : {motion(640, 620), button(SDL_MOUSEBUTTONDOWN, 640, 620),
                               button(SDL_MOUSEBUTTONUP, 640, 620), motion(640, 360), key(SDL_KEYDOWN, SDLK_a)})
        in.add(e);

    InputEvents first;
    in.poll(first);
    ASSERT_TRUE(first.pointer);
    EXPECT_EQ(first.pointer->y, 620);
    ASSERT_EQ(first.keys.size(), 2u);
    EXPECT_EQ(first.keys[0].code, code(KeyCode::Mouse0));
    EXPECT_TRUE(first.keys[0].down);
    EXPECT_FALSE(first.keys[1].down);

    // What came after the move keeps its order in the next frame.
    InputEvents second;
    in.poll(second);
    ASSERT_TRUE(second.pointer);
    EXPECT_EQ(second.pointer->y, 360);
    ASSERT_EQ(second.keys.size(), 1u);
    EXPECT_EQ(second.keys[0].code, code(KeyCode::A));

    InputEvents third;
    in.poll(third);
    EXPECT_FALSE(third.pointer);
    EXPECT_TRUE(third.keys.empty());
}

TEST(SdlInputSourceTest, MovesWithoutAButtonAndPressesInPlaceStayInOneFrame) {
    SdlInputSource in(nullptr);
    for (const SDL_Event& e : {motion(10, 10), motion(20, 20), button(SDL_MOUSEBUTTONDOWN, 20, 20),
                               button(SDL_MOUSEBUTTONUP, 20, 20), button(SDL_MOUSEBUTTONDOWN, 20, 20)})
        in.add(e);
    InputEvents f;
    in.poll(f);
    ASSERT_TRUE(f.pointer);
    EXPECT_EQ(f.pointer->x, 20);
    EXPECT_EQ(f.keys.size(), 3u);
    InputEvents next;
    in.poll(next);
    EXPECT_TRUE(next.keys.empty());
}

}  // namespace
}  // namespace plat
