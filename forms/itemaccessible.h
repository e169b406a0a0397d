#pragma once
// Windowless controls for assistive technology: a container's accessible interface lists its
// windowless items among its child widgets, in reading order (top to bottom, then left to
// right), and each item has an interface of its own with its name, role, text, rectangle and
// states. Interfaces are made only when something asks for them (a screen reader, a test).

class QAccessibleInterface;

namespace forms {

class WindowlessControl;

// Puts the containers' interface factory in place (once); before any container is asked for an
// interface, as Qt keeps the first interface made for a widget.
void installItemAccessibility();

// Whether a screen reader listens (accessibility active). Until then widgets get dormant
// interfaces, which are dropped when accessibility becomes active.
bool accessibilityListens();

// A new interface for the item, for the caller to register.
QAccessibleInterface* makeItemAccessible(WindowlessControl* item);

} // namespace forms
