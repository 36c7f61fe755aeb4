#pragma once
#include <map>
#include <string>

#include "platform/core/Handle.h"

namespace plat {

class SceneObject;
class World;

// The F1 window: the object tree of every loaded scene, and for the selected
// object its transform and each component's reflected fields as JSON text
// (Enter writes the edit back through reflection; a refused value shows its
// error under the field). Draws only while open, so a closed inspector never
// takes the pointer from the game.
class ObjectBrowser {
public:
    bool open = false;

    // Between GameWindow::beginUi and endUi.
    void draw(World& world);
    SceneObject* selected() const { return selected_.tryGet(); }
    void select(SceneObject* o) { selected_ = o; }

private:
    void tree(SceneObject& o);
    void details(World& world, SceneObject& o);

    Ref<SceneObject> selected_;
    std::map<std::string, std::string> errors_;  // "component/field" -> why the last edit was refused
};

}  // namespace plat
