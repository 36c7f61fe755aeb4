#include "play/HudLabels.h"

#include "platform/reflect/Reflection.h"
#include "platform/ui/Text.h"

namespace game {
using namespace plat;

void HudLabels::onStart() {
    // A label without a text (or the reverse) is a scene fault: it aborts here.
    for (int i = 0; i < labels.size(); ++i) labels[i]->text = texts[i];
}

void HudLabels::describe(Schema<HudLabels>& s) {
    s.field("labels", &HudLabels::labels);
    s.field("texts", &HudLabels::texts);
}
GB_COMPONENT(HudLabels);

}  // namespace game
