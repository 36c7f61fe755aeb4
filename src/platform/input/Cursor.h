#pragma once

namespace plat {

// Pointer visibility and lock, state the window front end applies. Without
// an input system the calls do nothing and the pointer reads visible, free.
class Cursor {
public:
    Cursor() = delete;
    static void setVisible(bool on);
    static bool visible();
    // Locked: held at the window centre; pointer axes still report motion.
    static void setLocked(bool on);
    static bool locked();
};

}  // namespace plat
