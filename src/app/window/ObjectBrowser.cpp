/*
 * Draws the inspector anew each frame from the live world, keeping the selection and the refused
 * edits between frames. draw() lists the scenes, tree() recurses through the transforms and sets
 * the selection, and details() reads the chosen object and writes back the values a widget reports
 * as changed. ImGui's begin/end and push/pop calls must balance on each path, early returns
 * included.
 */
#include "app/window/ObjectBrowser.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdio>

#include "platform/data/Assets.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace plat {

void ObjectBrowser::draw(World& world) {
    if (!open) return;
    ImGui::SetNextWindowPos({16, 60}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({460, 600}, ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("ObjectBrowser (F1)", &open)) {
        // End() is owed even when Begin() returns false for a collapsed window.
        ImGui::End();
        return;
    }
    ImGui::BeginChild("tree", {0, ImGui::GetContentRegionAvail().y * 0.45f}, true);
    for (auto& scene : world.scenes()) {
        ImGuiTreeNodeFlags f = ImGuiTreeNodeFlags_DefaultOpen;
        bool active = world.activeScene() == scene.get();
        // The scene's address is the widget id, so scenes with the same name stay apart.
        if (ImGui::TreeNodeEx(scene.get(), f, "%s%s", scene->name().c_str(), active ? "  (active)" : "")) {
            for (SceneObject* r : scene->roots()) tree(*r);
            ImGui::TreePop();
        }
    }
    ImGui::EndChild();
    // Asked after the tree is drawn, so a click shows its object in the same frame.
    if (SceneObject* o = selected()) {
        details(world, *o);
    } else {
        ImGui::TextDisabled("Select an object above.");
    }
    ImGui::End();
}

void ObjectBrowser::tree(SceneObject& o) {
    const auto& kids = o.transform().children();
    ImGuiTreeNodeFlags f = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (kids.empty()) f |= ImGuiTreeNodeFlags_Leaf;
    if (selected() == &o) f |= ImGuiTreeNodeFlags_Selected;
    bool dim = !o.activeInHierarchy();
    if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    bool openNode = ImGui::TreeNodeEx(&o, f, "%s", o.name.c_str());
    // Popped before the recursion, so each child picks its own colour.
    if (dim) ImGui::PopStyleColor();
    // Both tests refer to the last item, so they must come before any child is drawn. A click on
    // the arrow folds the node without selecting it.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) select(&o);
    if (openNode) {
        for (Transform* c : kids) tree(c->object());
        ImGui::TreePop();
    }
}

void ObjectBrowser::details(World& world, SceneObject& o) {
    ImGui::Text("%s", o.path().c_str());
    bool active = o.activeSelf();
    if (ImGui::Checkbox("active", &active)) o.setActive(active);
    ImGui::SameLine();
    ImGui::TextDisabled("tag \"%s\"  layer %d", o.tag().c_str(), o.layer());
    ImGui::BeginChild("components", {0, 0}, true);
    Transform& t = o.transform();
    if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
        // DragFloat3 writes three floats from the address of x, so Vec3 has to keep x, y and z
        // side by side.
        Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
        if (ImGui::DragFloat3("position", &p.x, 0.05f)) t.setLocalPosition(p);
        if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) t.setLocalEulerAngles(e);
        if (ImGui::DragFloat3("scale", &s.x, 0.01f)) t.setLocalScale(s);
    }
    ValueContext ctx = worldContext(world, Assets::current().get());
    for (auto& cp : o.components()) {
        Component& c = *cp;
        if (dynamic_cast<Transform*>(&c)) continue;
        const TypeInfo* ti = Reflection::typeOf(c);
        std::string title = c.typeName();
        // Keeps the widgets of two components of the same type apart.
        ImGui::PushID(&c);
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                bool on = b->enabled();
                if (ImGui::Checkbox("enabled", &on)) b->setEnabled(on);
            }
            if (!ti) ImGui::TextDisabled("(no reflected fields)");
            // Either branch yields a temporary vector that the loop keeps alive; without type info
            // the loop is empty.
            for (const FieldInfo& f : ti ? ti->fields : std::vector<FieldInfo>{}) {
                auto value = Reflection::readField(c, f.name);
                // Read again each frame, so text left without Enter gives way to the live value.
                std::string text = value ? showJson(value.value()) : "(" + value.error() + ")";
                std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(&c)) + "/" + f.name;
                ImGui::PushID(f.name.c_str());
                ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue;
                if (f.readOnly || !f.write) flags |= ImGuiInputTextFlags_ReadOnly;
                if (ImGui::InputText(f.name.c_str(), &text, flags)) {
                    // Parsing runs without exceptions: 5 becomes a number and "5" in quotes a
                    // string, while hello fails to parse and is taken as it stands.
                    Json j = Json::parse(text, nullptr, false);
                    if (j.is_discarded()) j = text;  // a bare word is a string, as in play scripts
                    Status st = Reflection::writeField(c, f.name, j, ctx);
                    if (st)
                        errors_.erase(key);
                    else
                        errors_[key] = st.error();
                }
                if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", f.kind.c_str());
                // The message stays until this field accepts a value.
                if (auto it = errors_.find(key); it != errors_.end())
                    ImGui::TextColored({0xE0 / 255.f, 0x52 / 255.f, 0x52 / 255.f, 1}, "%s", it->second.c_str());
                ImGui::PopID();
            }
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
}

}  // namespace plat
