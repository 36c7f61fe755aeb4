#pragma once
#include <functional>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// A push button. A click runs the scene bindings, then the run-time
// listeners, in order (see UiEvent):
//
//   button.addBinding([&] { level.GameStartFun(); });   // the scene loader
//   button.onClick.add([&] { SelectLevel(); });          // game code at run time
//
// While a click runs, UiDriver::clickedControl() is this button's object.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Shorthand for onClick.addBinding.
    void addBinding(std::function<void()> fn) { onClick.addBinding(std::move(fn)); }

    // A user's click: nothing (false) when not usable().
    bool click();
    // Runs the listeners whatever the state (game code invoking the event itself).
    void invoke();

    std::string typeName() const override { return "Button"; }
};

}  // namespace plat
