#include "usercontrol.h"

#include "twips.h"

namespace forms {

UserControl::UserControl(Container& parent, QSizeF designSizeTwips) : QWidget(parent.client()) {
    setGeometry(0, 0, toPixels(designSizeTwips.width(), this),
                toPixels(designSizeTwips.height(), this));
    hide();
}

} // namespace forms
