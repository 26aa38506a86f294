/*
 * Keeps one instance, made on first use; a reset assigns into it, so references stay valid.
 */
#include "common/SharedValues.h"

namespace {
SharedValues& instance()
{
    static SharedValues values;
    return values;
}
}

SharedValues& shared() { return instance(); }

void resetShared() { instance() = SharedValues(); }
