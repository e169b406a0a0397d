#pragma once
// A user-defined control: a plain widget of the form whose public methods (Q_INVOKABLE) are
// called by name at run time through Qt's meta-object system, and whose events are std::function
// members with by-reference arguments.

#include "control.h"

#include <QSizeF>
#include <QWidget>

namespace forms {

class UserControl : public QWidget {
    Q_OBJECT
public:
    // Placed at 0,0 with its design size in twips; invisible unless shown.
    UserControl(Container& parent, QSizeF designSizeTwips);
};

} // namespace forms
