/*
 * Starts a user control hidden, at its container's origin and in its design size; the object and
 * its widget are separate children of the same client.
 */
#include "forms/usercontrol.h"

#include <QWidget>

#include <string>

namespace forms {

UserControl::UserControl(Container& parent, QSizeF designSizeTwips)
    : QObject(clientOf(parent)), WindowedControl(new QWidget(clientOf(parent))) {
    setGeometry(0, 0, float(designSizeTwips.width()), float(designSizeTwips.height()));
    setVisible(false);
}

MemberNotFound::MemberNotFound(const char* member)
    : std::runtime_error(std::string("Propriété ou méthode non gérée par cet objet : ") + member) {}

} // namespace forms
