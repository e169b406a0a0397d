/*
 * Starts a user control at its container's origin in its design size, hidden, and builds the
 * message naming a member that cannot be called.
 */
#include "forms/usercontrol.h"

#include <string>

namespace forms {

UserControl::UserControl(Container& parent, QSizeF designSizeTwips) : Windowed(parent.client()) {
    setGeometry(0, 0, float(designSizeTwips.width()), float(designSizeTwips.height()));
    setVisible(false);
}

MemberNotFound::MemberNotFound(const char* member)
    : std::runtime_error(std::string("Propriété ou méthode non gérée par cet objet : ") + member) {}

} // namespace forms
