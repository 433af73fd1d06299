// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "gridkit/hosting_export.h"

namespace gridkit {

/// Calls an object's method by name (late binding), as the platform's
/// dispatch does: positional arguments first, then named ones; a left-out
/// optional argument takes its default; each argument is converted to the
/// parameter's type. A by-reference argument (LngFontSize) comes back in
/// `arguments` when it was given there. Raises host::Error: 438 for no such
/// method, 450 for too many arguments, 449 for a required one left out, 448
/// for a named one the method does not have, 13 for an argument of the wrong
/// type, 6 for a number out of the parameter's range, and whatever the
/// method itself raises.
GRIDKIT_HOSTING_EXPORT QVariant CallByName(QObject* object, const QString& name,
                                           QVariantList& arguments, const QVariantMap& named = {});
GRIDKIT_HOSTING_EXPORT QVariant CallByName(QObject* object, const QString& name,
                                           const QVariantList& arguments = {},
                                           const QVariantMap& named = {});

/// Reads and sets a property by name; a member of one of the class's
/// enumerations (HBold) reads as its value. Raises host::Error 438 for no such
/// property, 383 for setting a read-only one, 13 for a value of the wrong
/// type, and whatever the property itself raises.
GRIDKIT_HOSTING_EXPORT QVariant GetProperty(QObject* object, const QString& name);
GRIDKIT_HOSTING_EXPORT void SetProperty(QObject* object, const QString& name,
                                        const QVariant& value);

}  // namespace gridkit

namespace gridkit::hosting {

/// The public method a late-bound call of this name reaches (names match
/// without regard to case, as the platform's do).
GRIDKIT_HOSTING_EXPORT std::optional<QMetaMethod> CallableMethod(const QMetaObject& type,
                                                                 const QString& name);
/// A C++ name without its scope: "Caldrino" of "gridkit::servers::Caldrino".
GRIDKIT_HOSTING_EXPORT QByteArray UnqualifiedName(const QByteArray& name);
/// Whether a parameter type is passed by reference (written back).
GRIDKIT_HOSTING_EXPORT bool IsByReference(const QByteArray& typeName);
/// The defaults of a method's optional arguments, by parameter name.
GRIDKIT_HOSTING_EXPORT QVariantMap OptionalArgumentsOf(QObject* object, const QMetaMethod& method);

}  // namespace gridkit::hosting
