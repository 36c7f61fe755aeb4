/*
 * Builds a banner out of three nested objects, a canvas root, a coloured panel and a text label,
 * and schedules its removal. Each call makes a new banner and keeps no handle to it.
 */
#include "app/SaveNotice.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"

namespace app {

void showSaveNotice(plat::World& world, const std::string& text, float seconds) {
    // Callers may pass a notice that is empty because there is nothing to tell.
    if (text.empty()) return;
    auto& root = world.createObject("SaveNotice");
    root.add<plat::RectTransform>().setAnchorPreset("stretch");
    root.add<plat::Canvas>().sortOrder = 1000;  // over every scene's UI
    // Without this a scene change during the banner's time would take it away early.
    world.keepAcrossLoads(root);

    auto& panel = world.createObject("Panel", &root.transform());
    auto& rect = panel.add<plat::RectTransform>();
    rect.setAnchorPreset("top-stretch");
    rect.sizeDelta = {-80, 72};
    rect.anchoredPosition = {0, -24};
    auto& bg = panel.add<plat::Image>();
    bg.colour = {0.878f, 0.322f, 0.322f, 0.92f};  // the "bad" colour
    bg.raycastTarget = false;

    auto& label = world.createObject("Text", &panel.transform());
    label.add<plat::RectTransform>().setAnchorPreset("stretch");
    auto& t = label.add<plat::Text>();
    t.text = text;
    t.fontSize = 20;
    // The panel and label hang under root, so the timed destroy is asked for once, on the root.
    world.destroy(root, seconds);
}

}  // namespace app
