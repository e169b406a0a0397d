#pragma once
// A user-defined control: a control of its container like any other (place and size in twips),
// whose public methods (Q_INVOKABLE) are called by name at run time through Qt's meta-object
// system, and whose events are std::function members with by-reference arguments.

#include "forms/control.h"

#include <QMetaObject>
#include <QSizeF>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace forms {

class UserControl : public Windowed<QWidget> {
    Q_OBJECT
public:
    // Placed at 0,0 with its design size in twips; invisible unless shown.
    UserControl(Container& parent, QSizeF designSizeTwips);
};

// The framework's run-time error for a call by name that the object cannot take: no public
// method of that name and those arguments.
class MemberNotFound : public std::runtime_error {
public:
    explicit MemberNotFound(const char* member);
};

// Calls a public method of object by its name, at once, with arguments made by Q_ARG (references
// pass by reference). Throws MemberNotFound when the object has no such method.
template <typename... Arguments>
void callByName(QObject& object, const char* member, Arguments&&... arguments) {
    if (!QMetaObject::invokeMethod(&object, member, Qt::DirectConnection,
                                   std::forward<Arguments>(arguments)...))
        throw MemberNotFound(member);
}

} // namespace forms
