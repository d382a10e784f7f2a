#pragma once

namespace engine {
class TemplateCatalog;
}  // namespace engine

namespace content {

// The SP button's tap, the SP popup and its four entries, the item buttons, the SP countdown,
// the top-up popups with their advert buttons, the reward popup, the seven freight trains and
// the special crossing of every background set. Wraps templates of the shell and the bar, so it
// must come after them.
void register_special_templates(engine::TemplateCatalog& catalog);

}  // namespace content
