// Templates of the support menus, how-to pages, the gate and the parents' page.
#include "content/corner.h"
#include "engine/templates.h"

namespace content {

void register_menu_templates(engine::TemplateCatalog& catalog) {
    (void)catalog;
}

}  // namespace content
