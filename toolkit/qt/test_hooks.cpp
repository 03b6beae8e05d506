// The Qt platform's test hooks: the one file of it that sees behind the toolkit's API.
#include "toolkit/qt/test_hooks.h"
#include "toolkit/access.h"
#include "toolkit/qt/text.h"
#include "toolkit/qt/window.h"

namespace tk {

QWidget* qtWidget(const Form& form) { return static_cast<qt::Window*>(detail::Access::platformWindow(form)); }

QWidget* qtWidget(const TextControl& control) { return qt::widgetOf(detail::Access::text(control)); }

} // namespace tk
