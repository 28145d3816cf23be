/*
 * Gives C++ and markup one two-valued visibility enum, with a helper that derives it from a
 * condition.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace platform {

Q_NAMESPACE
QML_NAMED_ELEMENT(Visibility)

enum class Visibility { Visible, Collapsed };
Q_ENUM_NS(Visibility)

constexpr Visibility visibleIf(bool condition) {
    return condition ? Visibility::Visible : Visibility::Collapsed;
}

} // namespace platform
