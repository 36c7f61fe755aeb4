/*
 * Holds one process-wide, non-owning pointer; whoever sets it must reset it before those services
 * are destroyed.
 */
#include "platform/services/Services.h"

namespace plat {
namespace {
Services* gServices = nullptr;
}  // namespace

Services* Services::current() noexcept { return gServices; }
void Services::setCurrent(Services* s) noexcept { gServices = s; }

}  // namespace plat
