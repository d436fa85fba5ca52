#pragma once

#include "backend/shop/ShopItemCategory.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "ui/kit/TabMenuContent.h"

namespace vusk {

class CoroutineRunner;
class ShopController;
class ShopItem;
class TrackingController;

/// One tab of the shop. Each opening of it is tracked with the rows that it shows.
class ShopTabContent : public TabMenuContent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnEnter() override;

    virtual ShopItemCategory ItemCategory() const = 0;
    /// In the order in which they are shown.
    virtual std::vector<std::string> FindItemIds() const = 0;
    /// -1 when the tab has no such row.
    int FindItemIndex(const std::string& shopItemId) const;
    int FindItemIndex(const ShopItem& shopItem) const;
    int FindItemCount() const { return static_cast<int>(FindItemIds().size()); }

protected:
    /// Null when the template is broken.
    template <class Row>
    Row* CreateRow(QQmlComponent& rowTemplate) {
        return Stage::Create<Row>(rowTemplate, *layoutGroup);
    }

    template <class Row>
    static std::vector<std::string> IdsOf(const std::vector<Row*>& rows) {
        std::vector<std::string> ids;
        for (const Row* row : rows) ids.push_back(row->Id());
        return ids;
    }

    Inject<CoroutineRunner> coroutineRunner;
    Inject<ShopController> shopController;
    TEMPLATE_FIELD(QQmlComponent*, rowTemplate);

private:
    void TrackPageOpen();

    Inject<TrackingController> trackingController;
};

}  // namespace vusk
