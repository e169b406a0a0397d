#include "usercontrol.h"

#include "twips.h"

#include <string>

namespace forms {

UserControl::UserControl(Container& parent, QSizeF designSizeTwips) : QWidget(parent.client()) {
    setGeometry(0, 0, toPixels(designSizeTwips.width(), this),
                toPixels(designSizeTwips.height(), this));
    hide();
}

MemberNotFound::MemberNotFound(const char* member)
    : std::runtime_error(std::string("Propriété ou méthode non gérée par cet objet : ") + member) {}

} // namespace forms
