/*
 * Builds the shared hook table on first use, whichever source file asks first.
 */
#include "platform/script/ScriptDriver.h"

namespace plat {

ScriptDriver& ScriptDriver::hooks() {
    static ScriptDriver d;
    return d;
}

}  // namespace plat
