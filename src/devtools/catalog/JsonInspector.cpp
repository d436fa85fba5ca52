/*
 * Lets a developer check whether pasted JSON can be read as an operations table. A click on the
 * import button passes the field's text to `ImportOps`, which parses it into a local table and
 * logs the rows; nothing is kept afterwards.
 */
#include "devtools/catalog/JsonInspector.h"

#include "foundation/config/tables/WorldTables.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"

namespace vusk {
namespace {

/// An operations table as the design spreadsheet exports it.
struct OperationsJson {
    std::string sheetName;
    std::string worksheetName;
    std::vector<OperationsData> dataArray;

    // The quoted names are the keys in the JSON and must match the export, whatever the members
    // are called.
    void MapJson(JsonFields& field) {
        field("sheetName", sheetName);
        field("worksheetName", worksheetName);
        field("dataArray", dataArray);
    }
};

}  // namespace

void JsonInspector::Awake() {
    buttonImport->AddOnClickListener(this, [this] { ImportOps(inputField->GetText()); });
}

void JsonInspector::ImportOps(const std::string& text) {
    OperationsJson table;
    if (const auto read = FromJsonText(text, table); !read)
        return Log::Error("Not an operations table: {}", read.Error());
    // The parsed rows are dumped, not the pasted text, so the log shows what the mapping really
    // took over.
    Log::Info("{} operations: {}", table.dataArray.size(), DumpJson(ToJson(table.dataArray)));
}

}  // namespace vusk

#include "moc_JsonInspector.cpp"
