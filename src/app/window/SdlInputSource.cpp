/*
 * Translates SDL events into the platform's input events, gathered in a pending batch that poll()
 * hands over and clears. Positions are converted from window points to drawable pixels on the way
 * in. A batch carries a single pointer position, so once it holds a mouse button, an event that
 * would move the pointer elsewhere is put in a waiting queue along with everything after it.
 * poll() feeds that queue back in for the next batch, so a click is seen where it happened. The
 * cursor lock decides whether mouse motion is read as a position or as a relative step.
 */
#include "app/window/SdlInputSource.h"

#include <algorithm>

#include "platform/input/KeyCode.h"

namespace plat {

// Letters and digits are mapped by offset, so both enums must keep them in sequence: SDLK_c
// becomes A + 2. A result of 0 means the key has no mapping, and add() drops it.
int SdlInputSource::keyCode(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return code(KeyCode::A) + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return code(KeyCode::Alpha0) + (sym - SDLK_0);
    switch (sym) {
        case SDLK_SPACE: return code(KeyCode::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return code(KeyCode::Return);
        case SDLK_ESCAPE: return code(KeyCode::Escape);
        case SDLK_TAB: return code(KeyCode::Tab);
        case SDLK_BACKSPACE: return code(KeyCode::Backspace);
        case SDLK_DELETE: return code(KeyCode::Delete);
        case SDLK_UP: return code(KeyCode::UpArrow);
        case SDLK_DOWN: return code(KeyCode::DownArrow);
        case SDLK_LEFT: return code(KeyCode::LeftArrow);
        case SDLK_RIGHT: return code(KeyCode::RightArrow);
        case SDLK_LSHIFT: return code(KeyCode::LeftShift);
        case SDLK_RSHIFT: return code(KeyCode::RightShift);
        case SDLK_LCTRL: return code(KeyCode::LeftControl);
        case SDLK_RCTRL: return code(KeyCode::RightControl);
        case SDLK_LALT: return code(KeyCode::LeftAlt);
        case SDLK_RALT: return code(KeyCode::RightAlt);
        default: return 0;
    }
}

// On a high-density display the drawable is larger than the window: with 1600 pixels over 800
// points, 100 becomes 200. A window of zero width returns the value unchanged rather than dividing
// by zero.
float SdlInputSource::toPixelsX(float points) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return w > 0 ? points * static_cast<float>(dw) / static_cast<float>(w) : points;
}

float SdlInputSource::toPixelsY(float points) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return h > 0 ? points * static_cast<float>(dh) / static_cast<float>(h) : points;
}

// Gives an SDL finger a small stable number for as long as it is down. With 0 and 1 in use,
// lifting 0 frees it, and the next finger gets 0 again while the other stays 1.
int SdlInputSource::fingerIndex(SDL_FingerID id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    // The smallest id no finger down now uses, like a touch screen.
    int next = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [next](const auto& f) { return f.second == next; })) ++next;
    fingers_[id] = next;
    return next;
}

// Tells whether the event would change the batch's pointer position. Mouse events made from
// touches do not count, since add() ignores them, nor do buttons while locked, since they leave
// the pointer alone.
bool SdlInputSource::movesPointerAway(const SDL_Event& e) const {
    float x = 0, y = 0;
    if (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID) {
        // While locked, x and y mean nothing; any relative step moves the virtual pointer.
        if (locked_) return e.motion.xrel != 0 || e.motion.yrel != 0;
        x = static_cast<float>(e.motion.x);
        y = static_cast<float>(e.motion.y);
    } else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.which != SDL_TOUCH_MOUSEID &&
               !locked_) {
        x = static_cast<float>(e.button.x);
        y = static_cast<float>(e.button.y);
    } else {
        return false;
    }
    // Exact comparison works because the stored position went through the same conversion. A press
    // and release on one spot therefore share a batch.
    return !pending_.pointer || pending_.pointer->x != toPixelsX(x) || pending_.pointer->y != toPixelsY(y);
}

void SdlInputSource::add(const SDL_Event& e) {
    // Once one event waits, all later ones must wait too, whatever their type, or they would
    // overtake it. Press at A, move to B, release at B: the first poll gives the press, the second
    // the move and the release.
    if (!later_.empty() || (buttonPending_ && movesPointerAway(e))) {
        later_.push_back(e);
        return;
    }
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat in SDL; only the real press and release are passed on.
            if (e.key.repeat) break;
            int c = keyCode(e.key.keysym.sym);
            if (c) pending_.keys.push_back({c, e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as fingers
            if (locked_) {
                // Steps add up without a limit, so the pointer may leave the window while locked.
                virtualPointer_ +=
                    Vec2{toPixelsX(static_cast<float>(e.motion.xrel)), toPixelsY(static_cast<float>(e.motion.yrel))};
                pending_.pointerMoved(virtualPointer_);
            } else {
                pending_.pointerMoved(
                    {toPixelsX(static_cast<float>(e.motion.x)), toPixelsY(static_cast<float>(e.motion.y))});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Side buttons follow on by offset: X1 is Mouse3, X2 is Mouse4.
            int c = 0;
            if (e.button.button == SDL_BUTTON_LEFT)
                c = code(KeyCode::Mouse0);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                c = code(KeyCode::Mouse1);
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                c = code(KeyCode::Mouse2);
            else
                c = code(KeyCode::Mouse3) + (e.button.button - SDL_BUTTON_X1);
            // The button's own position is applied first, so the press lands there even without a
            // motion event before it.
            if (!locked_)
                pending_.pointerMoved(
                    {toPixelsX(static_cast<float>(e.button.x)), toPixelsY(static_cast<float>(e.button.y))});
            pending_.keys.push_back({c, e.type == SDL_MOUSEBUTTONDOWN});
            // From here until the next poll, pointer moves go to the waiting queue.
            buttonPending_ = true;
            break;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so negating it gives one direction on all
            // systems.
            pending_.scroll += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 0, dh = 0;
            SDL_GL_GetDrawableSize(window_, &dw, &dh);
            // SDL gives touches as fractions of the window, so 0.5 on a 1600-pixel drawable is
            // 800.
            Vec2 p{e.tfinger.x * static_cast<float>(dw), e.tfinger.y * static_cast<float>(dh)};
            int id = fingerIndex(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                pending_.fingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                pending_.fingerMoved(id, p);
            else {
                // The last position goes in before the lift, which may come without a motion event
                // of its own.
                pending_.fingerMoved(id, p);
                pending_.fingerUp(id);
                // Frees the number for the next finger; without this, numbers would keep growing.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Makes the next poll send the screen size again.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) screenSent_ = false;
            break;
        default: break;
    }
}

// Adds to what the caller already holds in out; the pointer and screen are replaced only when this
// batch has them.
void SdlInputSource::poll(InputEvents& out) {
    if (!screenSent_) {
        InputEvents::ScreenInfo s;
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        s.width = dw;
        s.height = dh;
        s.safeArea = {0, 0, static_cast<float>(dw), static_cast<float>(dh)};
        // Pixels per point, taken from the width alone; 1 when the window has no width.
        s.scale = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.f;
        pending_.screen = s;
        screenSent_ = true;
    }
    out.keys.insert(out.keys.end(), pending_.keys.begin(), pending_.keys.end());
    out.axes.insert(out.axes.end(), pending_.axes.begin(), pending_.axes.end());
    if (pending_.pointer) out.pointer = pending_.pointer;
    out.scroll += pending_.scroll;
    out.fingers.insert(out.fingers.end(), pending_.fingers.begin(), pending_.fingers.end());
    if (pending_.screen) out.screen = pending_.screen;
    // The batch and its button flag are cleared before the replay, or the waiting events would be
    // judged against the batch just delivered.
    pending_ = InputEvents{};
    buttonPending_ = false;
    std::vector<SDL_Event> waiting;
    // Moved to a local list because add() queues everything while later_ is not empty, which would
    // also grow the list being walked. Events that still conflict go back to later_ for another
    // poll.
    waiting.swap(later_);
    for (const SDL_Event& e : waiting) add(e);
}

void SdlInputSource::applyCursor(bool visible, bool locked) {
    // Acts only on a change, so repeated calls while locked do not throw the virtual pointer back
    // to the centre.
    if (locked != locked_) {
        locked_ = locked;
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        if (locked) {
            int dw = 0, dh = 0;
            SDL_GL_GetDrawableSize(window_, &dw, &dh);
            virtualPointer_ = {static_cast<float>(dw) / 2, static_cast<float>(dh) / 2};
        }
    }
    // Relative mode hides the cursor itself, so visibility is applied only when unlocked, after
    // that mode has been left.
    if (!locked) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plat
