#pragma once
// The quiz site: its name as the header shows it and the address the site label opens. One place,
// so that a real address replaces the reserved example domain in one edit.

#include <QString>

namespace mervane::window {

inline const QString SiteName = QStringLiteral("mervane.example");
inline const QString SiteAddress = QStringLiteral("https://www.mervane.example/");

} // namespace mervane::window
