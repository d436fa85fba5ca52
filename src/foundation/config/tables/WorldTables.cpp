/*
 * Ties the members of the world records to their column names. Units, operations and hotspots each
 * have one Map template, which works for both the CSV reader and the JSON fields because each is
 * called with a name and a member. MapColumns and MapJson only choose which of the two is passed
 * in. The remaining records are read from CSV alone and name their columns directly.
 */
#include "foundation/config/tables/WorldTables.h"

#include "foundation/config/tables/TableReader.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

// These rows also travel as JSON, under the names of their columns.

void Map(UnitsData& row, auto& column) {
    // The CSV reader compares names exactly, capitals included, so each string has to match its
    // header letter for letter.
    column("BUILDINGTYPE", row.buildingtype);
    column("Id", row.id);
    column("Unitname", row.unitname);
    column("UNLOCKLEVEL", row.unlocklevel);
    // A cell such as "Fire; Rescue" gives two elements, as the reader splits at the semicolon and
    // trims each piece.
    column("OPERATIONTYPES", row.operationtypes);
    column("Operationstrength", row.operationstrength);
    column("MOVEMENTTYPE", row.movementtype);
    column("Movementspeed", row.movementspeed);
}

void Map(OperationsData& row, auto& column) {
    column("Title", row.title);
    column("Id", row.id);
    column("Context", row.context);
    column("Hotspotexclusive", row.hotspotexclusive);
    column("POITAGS", row.poitags);
    column("POIEXCLUSIONTAGS", row.poiexclusiontags);
    column("WEATHERTAGS", row.weathertags);
    column("Spawnpriority", row.spawnpriority);
    column("MOVEMENTTYPE", row.movementtype);
    // Duplicates are kept, so a name written twice asks for two units.
    column("Unitsnames", row.unitsnames);
    column("OPERATIONCATEGORY", row.operationcategory);
    column("Seasonaleventid", row.seasonaleventid);
}

void Map(HotspotsData& row, auto& column) {
    column("Title", row.title);
    column("Id", row.id);
    column("Context", row.context);
    column("BUILDINGTYPE", row.buildingtype);
    column("Seasonaleventid", row.seasonaleventid);
}

}  // namespace

void UnitsData::MapColumns(TableRow& column) {
    Map(*this, column);
}

void UnitsData::MapJson(JsonFields& field) {
    // A column renamed in Map changes the JSON key as well.
    Map(*this, field);
}

void OperationsData::MapColumns(TableRow& column) {
    Map(*this, column);
}

void OperationsData::MapJson(JsonFields& field) {
    Map(*this, field);
}

void HotspotsData::MapColumns(TableRow& column) {
    Map(*this, column);
}

void HotspotsData::MapJson(JsonFields& field) {
    Map(*this, field);
}

void ComboRewardTablesData::MapColumns(TableRow& column) {
    column("Combolevel", combolevel);
    column("CURRENCYTYPE", currencytype);
    column("Probability", probability);
    column("Bonus", bonus);
    // Even a designers' note has to be mapped, because the reader refuses a file with a column
    // that no member claims.
    column("NOIMPORT_Comment", noimport_comment);
}

void EmergencyBonusTiersData::MapColumns(TableRow& column) {
    column("Index", index);
    column("Rewardmodifier", rewardmodifier);
    column("Time", time);
}

void LocationRewardsData::MapColumns(TableRow& column) {
    column("Title", title);
    column("Id", id);
    column("POITYPE", poitype);
}

}  // namespace vusk
