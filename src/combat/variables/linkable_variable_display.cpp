/*
 * Refreshes the text on every frame, so changes need no event.
 */
#include "combat/variables/linkable_variable_display.h"

#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void LinkableVariableDisplay::EachFrame() { text->text = variable.StringValue(); }

}  // namespace game::Ulvard::Terrolan
