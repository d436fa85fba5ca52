/*
 * Maps the experiments' data to the service's JSON names and defines two trial experiments, whose
 * constructors fill in the request and whose handlers only log the assigned group.
 */
#include "services/experiments/ABTests.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

void LogAssignment(std::string_view className, const ABTestDataUser& user) {
    Log::Info("[{}][{}][TestActive: {}]: User is in Group [{}] ", className, user.testName,
              user.testIsActive, user.groupAssignment);
}

}  // namespace

void DateRange::MapJson(JsonFields& field) {
    constexpr const char* WholeSeconds = "%Y-%m-%dT%H:%M:%SZ";
    // Date ranges are only sent, not read back. The format drops fractions of a second: the start
    // of 2000 becomes 2000-01-01T00:00:00Z.
    field.WriteOnly("FromDate", fromDate.Format(WholeSeconds));
    field.WriteOnly("ToDate", toDate.Format(WholeSeconds));
}

void ABTestDataGroup::MapJson(JsonFields& field) {
    field("Name", name);
    field("Weight", weight);
}

void ABTestDataTest::MapJson(JsonFields& field) {
    field("TestName", testName);
    field("Groups", groups);
    field("UserInstallDates", userInstallDates);
    field("TestActive", testActive);
}

void ABTestDataUser::MapJson(JsonFields& field) {
    field("TestName", testName);
    field("TestIsActive", testIsActive);
    field("GroupAssignment", groupAssignment);
}

ABTestTESTAB::ABTestTESTAB() {
    // Read once, so both ranges rest on the same moment. They stay fixed from then on: active from
    // a day before the construction to a day after it.
    const DateTime now = Time::DeviceUtc();
    test = {.testName = "test_v1",
            .groups = {{"A", 1}, {"B", 2}},
            .userInstallDates = {now.AddDays(-200), now},
            .testActive = {now.AddDays(-1), now.AddDays(1)}};
}

void ABTestTESTAB::HandleABTest(const ABTestDataUser& userData) {
    LogAssignment("ABTestTESTAB", userData);
}

ABTestTESTNOTACTIVE::ABTestTESTNOTACTIVE() {
    // Its active range ended with the year 2000, but state keeps its default Enabled, so the
    // controller still asks the service about it.
    test = {.testName = "test_v2",
            .groups = {{"Controll", 1}, {"A", 2}, {"BB", 1}, {"CCC", 2}, {"DDDD", 1}},
            .userInstallDates = {DateTime::Utc(2000, 1, 1), DateTime::Utc(2100, 1, 1)},
            .testActive = {DateTime::Utc(2000, 1, 1), DateTime::Utc(2001, 1, 1)}};
}

void ABTestTESTNOTACTIVE::HandleABTest(const ABTestDataUser& userData) {
    LogAssignment("ABTestTESTNOTACTIVE", userData);
}

}  // namespace vusk
