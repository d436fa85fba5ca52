#pragma once

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

struct DateRange {
    DateTime fromDate;
    DateTime toDate;

    void MapJson(JsonFields& field);
};

struct ABTestDataGroup {
    std::string name;
    int weight = 0;

    void MapJson(JsonFields& field);
};

/// An experiment as the assignment service is told of it.
struct ABTestDataTest {
    std::string testName;
    std::vector<ABTestDataGroup> groups;
    DateRange userInstallDates;
    DateRange testActive;

    void MapJson(JsonFields& field);
};

/// The player's place in an experiment.
struct ABTestDataUser {
    std::string testName;
    bool testIsActive = false;
    std::string groupAssignment;

    void MapJson(JsonFields& field);
};

enum class TestState { EditorOnly, Enabled, Disabled };

/// One experiment that the game takes part in.
class AbstractABTest {
public:
    virtual ~AbstractABTest() = default;

    virtual void HandleABTest(const ABTestDataUser& userData) = 0;

    TestState state = TestState::Enabled;
    ABTestDataTest test;
};

/// A running experiment that changes nothing: it shows that assignment works.
class ABTestTESTAB final : public AbstractABTest {
public:
    ABTestTESTAB();
    void HandleABTest(const ABTestDataUser& userData) override;
};

/// The same for an experiment whose time is over.
class ABTestTESTNOTACTIVE final : public AbstractABTest {
public:
    ABTestTESTNOTACTIVE();
    void HandleABTest(const ABTestDataUser& userData) override;
};

}  // namespace vusk
