// The Qt platform's test hooks: the one file of it that sees behind the toolkit's API.
#include "toolkit/qt/test_hooks.h"
#include "toolkit/access.h"
#include "toolkit/qt/text.h"
#include "toolkit/qt/window.h"

#include <QPoint>

namespace tk {

QWidget* qtWidget(const Form& form) { return static_cast<qt::Window*>(detail::Access::platformWindow(form)); }

QPoint qtClientOrigin(const Form& form)
{
    return {0, static_cast<qt::Window*>(detail::Access::platformWindow(form))->clientTop()};
}

QWidget* qtWidget(const TextControl& control) { return qt::widgetOf(detail::Access::text(control)); }

} // namespace tk
