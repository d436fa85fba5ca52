#pragma once

#include <QPointer>
#include <QQuickItem>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class AbstractVuskLabel;
class LabelFace;
class LabelSpawnRoots;
class MapCamera;
class Stage;
class TutorialInteractionController;
enum class SnapTargetId;

/// Draws the labels, as the last thing in a frame so that they never lag behind the map. Only those
/// on the screen have a face; a face that is no longer needed waits for the next label of its kind.
/// While the window is hidden nothing is drawn.
class LabelCanvas : public Owner {
public:
    explicit LabelCanvas(const LabelSpawnRoots& roots);

    void Add(AbstractVuskLabel& label);
    std::vector<AbstractVuskLabel*> Labels() const;
    /// Destroys all that it has put on the stage.
    void Clear();

    /// Brings the faces up to date. Labels beyond `mostNewFaces` get theirs the next time.
    void Draw(int mostNewFaces = std::numeric_limits<int>::max());
    /// Null when it was not on the screen at the last `Draw`.
    LabelFace* FaceOf(const AbstractVuskLabel& label) const;
    /// The `z` of what is drawn at the label's place in the order.
    double DepthOf(const AbstractVuskLabel& label) const;

private:
    struct Pool {
        std::vector<Handle<LabelFace>> idle;
        bool isTemplateBroken = false;
    };

    struct Entry {
        Handle<AbstractVuskLabel> label;
        Pool* pool = nullptr;
        Handle<LabelFace> face;
        /// Empty items for a tutorial's arrow, which may also point at a label without a face.
        std::map<SnapTargetId, QPointer<QQuickItem>> snapAnchors;
    };

    void OnFrameEnd();
    void DropDestroyed();
    bool IsOnScreen(const AbstractVuskLabel& label) const;
    LabelFace* TakeFace(const Entry& entry, int& mostNewFaces);
    static void ReturnFace(Entry& entry);
    void SetSnapAnchors(Entry& entry, const std::vector<SnapTargetId>& targetIds) const;

    Inject<MapCamera> camera;
    Inject<Stage> stage;
    Inject<TutorialInteractionController> tutorialInteractionController;

    const LabelSpawnRoots& roots;
    std::vector<Entry> entries;
    std::map<std::string_view, Pool> pools;  // By template.
    bool hasSnapAnchors = false;
};

}  // namespace vusk
