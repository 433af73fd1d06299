// SPDX-License-Identifier: MIT
#include "gridkit/hosting/class_face.h"

#include <new>

#include "gridkit/host/error.h"

namespace gridkit::hosting {

ClassFace::ClassFace(std::shared_ptr<HostServices> services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

// The base face has no optional arguments for any method; a class with defaults gives them by
// overriding this.
QVariantMap ClassFace::OptionalArguments(const QByteArray&) const {
  return {};
}

// An exception is told as errorRaised by kind. A host::Error keeps its number and description,
// std::bad_alloc becomes out-of-memory with its standard text, and any other std::exception
// becomes kInternal with its what() text. An exception of any other type is not caught here and
// leaves Raise.
void ClassFace::Raise(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const host::Error& raised) {
    Raise(raised.Number(), QString::fromStdString(raised.Description()));
  } catch (const std::bad_alloc&) {
    Raise(host::err::kOutOfMemory,
          QString::fromStdString(host::StandardErrorText(host::err::kOutOfMemory)));
  } catch (const std::exception& failure) {
    Raise(host::err::kInternal, QString::fromUtf8(failure.what()));
  }
}

QVariantList ClassFace::ErrorList(const std::vector<host::ReportedError>& errors) {
  QVariantList list;
  for (const host::ReportedError& error : errors) {
    list.append(QVariantMap{{"number", error.number},
                            {"description", QString::fromStdString(error.description)},
                            {"step", QString::fromStdString(error.step)}});
  }
  return list;
}

}  // namespace gridkit::hosting
