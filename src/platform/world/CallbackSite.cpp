/*
 * Builds the text that says where a callback ran and logs the exception that escaped from it.
 */
#include "platform/world/CallbackSite.h"

#include "platform/core/Fault.h"
#include "platform/core/Log.h"
#include "platform/world/Component.h"
#include "platform/world/SceneObject.h"

namespace plat::detail {

std::string callbackSite(const Component* c, std::string_view op) {
    std::string where = c ? c->typeName() : std::string("World");
    where += ".";
    where += op;
    if (c && c->objectOrNull()) where += " on " + c->objectOrNull()->path();
    return where;
}

void reportFault(const std::exception_ptr& e, const std::string& where) {
    try {
        // Rethrowing is how the stored exception's type is recovered. Fault must be caught before
        // std::exception, or a Fault derived from it would be logged as an error.
        std::rethrow_exception(e);
    } catch (const Fault& f) {
        log(std::string("fault: ") + f.what() + " in " + where);
    } catch (const std::exception& x) {
        logError(std::string("error: ") + x.what() + " in " + where);
    } catch (...) {
        logError("error: unknown exception in " + where);
    }
}

}  // namespace plat::detail
