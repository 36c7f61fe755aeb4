/*
 * Keeps one hook table per process, built on the first call, so static initialisers elsewhere can
 * fill it in any order.
 */
#include "platform/data/ScriptDriver.h"

namespace plat {

ScriptDriver& ScriptDriver::hooks() {
    static ScriptDriver d;
    return d;
}

}  // namespace plat
