#include "platform/error.h"

namespace quavface {
namespace {

const wchar_t* describe(Fault fault) {
    switch (fault) {
    case Fault::InvalidCall: return L"Invalid procedure call or argument";
    case Fault::Overflow: return L"Overflow";
    case Fault::OutOfMemory: return L"Out of memory";
    case Fault::SubscriptOutOfRange: return L"Subscript out of range";
    case Fault::TypeMismatch: return L"Type mismatch";
    case Fault::FileNotFound: return L"File not found";
    case Fault::FileAccess: return L"Path/File access error";
    case Fault::ObjectNotSet: return L"Object not set";
    case Fault::InvalidUseOfNull: return L"Invalid use of Null";
    case Fault::ElementMissing: return L"Element doesn't exist";
    case Fault::AlreadyLoaded: return L"Object already loaded";
    case Fault::InvalidPropertyValue: return L"Invalid property value";
    case Fault::CannotMove: return L"A window can't be moved or sized while minimized or maximized";
    case Fault::CannotCreateObject: return L"Can't create object";
    case Fault::NotSupported: return L"Object doesn't support this property or method";
    case Fault::DuplicateKey: return L"This key is already in use";
    case Fault::InvalidPicture: return L"Invalid picture";
    }
    return L"Unknown error";
}

}  // namespace

Error::Error(Fault fault) : Error(fault, describe(fault)) {}

}  // namespace quavface
