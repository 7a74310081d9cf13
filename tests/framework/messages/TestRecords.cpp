#include "tests/framework/messages/TestRecords.h"

namespace recordtest {

VANTOR_RECORD_REGISTER(LineRecord)
VANTOR_RECORD_REGISTER(CompanionRecord)
VANTOR_RECORD_REGISTER(CompanionCopy)
VANTOR_RECORD_REGISTER(DayRecord)
VANTOR_RECORD_REGISTER(ProgressRecord)
VANTOR_RECORD_REGISTER(ProgressCopy)
VANTOR_RECORD_REGISTER(ProfileRecord)
VANTOR_RECORD_REGISTER(KeepsakeRecord)
VANTOR_RECORD_REGISTER(WideRecord)

}  // namespace recordtest
