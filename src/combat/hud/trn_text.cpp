/*
 * Passes text and colour straight through to an engine Text, so element must be set, by
 * FillFromHierarchy or by hand, before anything else is called.
 */
#include "combat/hud/trn_text.h"

#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void TRNTextStandard::FillFromHierarchy() { element = Get<Text>(); }

// The view points into the element's own text, so copy it if it must outlast the next SetText.
std::string_view TRNTextStandard::GetText() const { return element->text; }

void TRNTextStandard::SetText(std::string_view text) { element->text = text; }

Color TRNTextStandard::GetColor() const { return element->color; }

void TRNTextStandard::SetColor(Color color) { element->color = color; }

}  // namespace game::Ulvard::Terrolan
