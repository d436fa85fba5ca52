/*
 * An operations table is pasted as JSON and the outcome read from the log, once through the
 * panel's field and button and once by direct calls to the import.
 */
#include <gmock/gmock.h>

#include "devtools/catalog/JsonInspector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/kit/InputField.h"

namespace vusk::test {
namespace {

TEST(JsonInspectorTest, ItsButtonLogsThePastedTable) {
    TestStage stage({720, 1400});
    auto& inspector = stage.Show<JsonInspector>("JsonInspectorTemplate {}");
    stage.Step();
    // Title and Id are capitalised here and lower case in the next test, and both are read. The
    // second row has no Id and still counts.
    FindBelow<InputField>(inspector)->SetText(
        R"({"dataArray":[{"Title":"Cat in a tree","Id":"77"},{"Title":"Flooded cellar"}]})");
    stage.Step();
    stage.Screenshot("json-inspector");
    stage.TapText("Import");
    EXPECT_TRUE(LogCapture::Contains("2 operations: "));
    EXPECT_TRUE(LogCapture::Contains("Cat in a tree"));
}

TEST(JsonInspectorTest, ThePastedOperationsAreLoggedOrRefused) {
    JsonInspector::ImportOps(R"({"dataArray":[{"title":"Cat in a tree","id":"77"}]})");
    EXPECT_TRUE(LogCapture::Contains("1 operations: "));
    // Text that breaks off is answered with a log message and no exception.
    JsonInspector::ImportOps("[1,");
    EXPECT_TRUE(LogCapture::Contains("Not an operations table"));
}

}  // namespace
}  // namespace vusk::test
