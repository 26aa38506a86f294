#pragma once
// A window: a top-level widget with its design geometry in twips, its control
// collection in creation order (menu entries last, as they are added last),
// the load / activate / unload handlers, and modal or modeless showing.
#include "ui/VbControls.h"
#include "ui/VbPictureBox.h"

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

class VbForm : public QWidget {
    Q_OBJECT
public:
    explicit VbForm(const QString& name);
    ~VbForm() override;

    const QString& Name() const { return name_; }

    // The window's own geometry in twips (outer size, as designed).
    float Left() const { return cur_.left; }
    float Top() const { return cur_.top; }
    float Width() const { return cur_.width; }
    float Height() const { return cur_.height; }
    void setLeft(float t);
    void setTop(float t);
    void setWidth(float t);
    void setHeight(float t);
    const TwipsRect& design() const { return design_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    // The outer width in twips whose title bar shows the caption whole: the
    // caption in a bold face and room beside it for the window system's
    // icon and buttons.
    float TitleWidth() const;
    VbColor BackColor() const { return back_; }
    void setBackColor(VbColor c);
    // The window's font (the controls take their own).
    float FontSize = 8.25f;

    enum class State { Normal, Minimized, Maximized };
    State WindowState() const { return state_; }
    void setWindowState(State s);
    bool centred = false;
    // The design width and height are the client area's (below the menu bar),
    // not the outer window's: the frame and the menu bar come on top.
    bool clientDesign = false;

    // Twips per pixel this window lays out with (set by fitting).
    float tppX() const { return tppX_; }
    float tppY() const { return tppY_; }
    void setTwipsPerPixel(float x, float y);
    int toPixelsX(float twips) const;
    int toPixelsY(float twips) const;

    // The area the controls stand in (below the menu bar).
    QWidget* client() const { return client_; }
    QMenuBar* menuBarWidget();
    // The menu bar and every menu on it draw in the windows' design face
    // grown by the window's font scale: on a large screen they grow with the
    // window's text, as the window system's would at a larger text size, and
    // they are never drawn smaller than designed. Every fitting sets it.
    void fitMenus(float fontScale);
    // After the menus on the bar change: they take the bar's font, and the
    // client area moves below the bar's new height.
    void refreshMenuBar();

    const std::vector<VbControl*>& controls() const { return order_; }
    VbControl* control(const QString& name, int index = -1) const;
    // The same, by a name already case folded.
    VbControl* controlFolded(const QString& folded, int index = -1) const { return byName_.value({folded, index}, nullptr); }
    template <class T> T* ctl(const QString& name, int index = -1) const
    {
        return dynamic_cast<T*>(control(name, index));
    }

    // Builders; the control joins the collection in the order it is made.
    template <class T, class... Args> T* add(Args&&... args)
    {
        auto c = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = c.get();
        adopt(std::move(c));
        return raw;
    }
    // A top-level menu, a submenu item (parent a menu), or a command.
    VbMenu* addMenu(const QString& name, const QString& caption, VbMenu* parent = nullptr, int index = -1);
    // A caption "-" makes a separator line that keeps its name.
    VbMenu* addMenuItem(const QString& name, const QString& caption, VbMenu* parent, int index = -1);
    void addMenuSeparator(VbMenu* parent);

    // Shows the window and makes it the active one; modal returns only when it
    // has been hidden or unloaded, and the window that was active before
    // becomes active again.
    void Show(bool modal = false);
    void Hide() { hide(); }
    bool isModalShown() const { return modal_; }

    // The window's handlers; defaults do nothing.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // cancel != 0 keeps the window loaded (most windows hide themselves then).
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}

    // Places the window and every control from their current twips.
    void relayout();
    // The window has the size its twips last gave it: nobody has resized it since.
    bool sizeAsPlaced() const { return size() == placedSize_; }
    // Where the window system reports a normal window moved at the size it
    // was placed with (the user dragged it), that becomes its place: a later
    // placing keeps it there instead of centring it. A report at another
    // size (a late one from maximising) says nothing of where the user wants it.
    bool keepsUserPlace = false;
    // The design geometry of the window itself.
    void setDesign(float left, float top, float width, float height);
    // Fitting only, with the scales the design was fitted at: below full
    // scale the window system's frame, which does not shrink, still has the
    // share of the design it was drawn with, and the inside keeps the
    // design's inside at that scale.
    void fitGeometry(float left, float top, float width, float height, float hScale = 1, float vScale = 1);

    // Whether a control of this window can take the keyboard: shown in it,
    // enabled and a tab stop.
    bool takesKeys(const QWidget* w) const;
    // The first control of the tab order that can take the keyboard; null when none.
    QWidget* firstTabStop() const;

    // The dialog and tabbed fittings, after the controls are fitted: a label that reaches
    // into a box, button or frame standing right of it on its row ends
    // where that control begins (a left scaled less than the widths lets a
    // label run under its box), so its caption is never hidden; one whose
    // lower half a box starts in ends above that box.
    void fitLabelsBeforeBoxes();

    // Every fitting, last: a label, option or check box whose caption its
    // box cuts in the font it draws with reaches right, then (a label that
    // reads from the top) down, into room no other control of its container
    // or the container's edge takes; where that is not room enough, a font
    // the scale rounded up draws a pixel smaller. Dot leaders may stay cut.
    // A frame's caption that runs under a control standing on it draws its
    // letters a little closer. After this, a change of a caption, size or font works that control
    // out again.
    void showCaptionsWhole();
    void showCaptionWhole(VbControl& c);
    bool captionsShownWhole() const { return captionsShownWhole_; }
    // How much of its inside's width a container shows, where it leaves the
    // rest out: no caption grows past it, its end would be out of sight.
    // Changed, the captions are worked out again.
    void setCaptionRoomWidth(int pixels);
    // Changes of many controls' fonts, sizes or captions at once (a new font
    // for a whole sheet): their captions are worked out in one pass when the
    // outermost batch ends, and only when one of them changed; for a window
    // not on screen then, when it is next shown.
    class CaptionBatch {
    public:
        explicit CaptionBatch(VbForm& form) : form_(form) { ++form_.captionBatch_; }
        ~CaptionBatch() { form_.endCaptionBatch(); }
        CaptionBatch(const CaptionBatch&) = delete;
        CaptionBatch& operator=(const CaptionBatch&) = delete;

    private:
        VbForm& form_;
    };

    // Turns a typed double quote into an apostrophe in every control.
    void installQuoteFilter();

    // What Esc does where no control of the window takes it. Unset, nothing:
    // the window's closing would lose typed work without asking, or it asks
    // a question that wants its answer. closeOnEscape() gives it the close
    // box's road, questions and all.
    std::function<void()> onEscape;
    void closeOnEscape();

    // A window that belongs to another: the window system keeps it above
    // its owner, and it is unloaded when the owner hides or is unloaded.
    // Set before the window is shown.
    void setOwner(VbForm& owner);

protected:
    // Runs at the end of each whole caption pass, for a window that fits its
    // captions further.
    virtual void AfterCaptionPass() {}
    // Runs after one caption changed alone was worked out.
    virtual void AfterCaptionShown(VbControl&) {}
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the window at its size stands in the middle of the screen the
    // windows are fitted to, counted from the corner of all the screens.
    QPoint centredOnScreen() const;

private:
    friend class Forms;
    void adopt(std::unique_ptr<VbControl> c);
    void applyWindowGeometry();
    void placeMenuBarAndClient(int width, int height);
    void showFullyMaximized();
    // The nearest place to `at` where the whole window is on its screen.
    QPoint onScreen(QPoint at) const;
    // A window of fixed border: the user cannot change its size.
    bool fixedBorder() const;
    QString name_;
    TwipsRect design_, cur_;
    VbColor back_ = Colors::ButtonFace;
    State state_ = State::Normal;
    // Reports of the window system still due for a restore from maximised
    // (see moveEvent); bounded, should it insist on the corner.
    int restoreReports_ = 0;
    QPoint placedAt_; // where the program last put the window
    float tppX_ = 15, tppY_ = 15;
    // The scales of the last fitting, no more than full scale.
    float frameScaleX_ = 1, frameScaleY_ = 1;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<QWidget> beforeMenuBar_;
    // The focus as the window hid, and where the toolkit moved it meanwhile.
    QPointer<QWidget> focusAtHide_, strayFocus_;
    bool watchesStrayFocus_ = false;
    float menuScale_ = 1;
    std::vector<std::unique_ptr<VbControl>> owned_;
    std::vector<VbControl*> order_;
    // The first control of each name (case folded) and index: a case file
    // looks up hundreds of them by name.
    QHash<std::pair<QString, int>, VbControl*> byName_;
    // The same controls by the name as it was spelt when made: callers mostly
    // spell it so, and folding the name they ask after copies it.
    QHash<std::pair<QString, int>, VbControl*> bySpelling_;
    bool modal_ = false;
    bool unloading_ = false;
    bool quoteFilter_ = false;
    bool captionsShownWhole_ = false;
    int captionBatch_ = 0;
    bool captionsPending_ = false;
    bool captionsBeforeShow_ = false;
    int captionRoomWidth_ = INT_MAX;
    friend class VbControl;
    void endCaptionBatch();
    std::vector<QPointer<VbForm>> owned_windows_;
    QSize placedSize_;
    void unloadOwnedWindows();
    struct Standing;
    static std::vector<Standing> standingOf(const std::vector<const VbControl*>& controls);
    void showCaptionWhole(VbControl& c, std::vector<Standing>& neighbours);
    void showFrameTitleWhole(
        VbFrame& f, const std::vector<const VbControl*>& siblings, const std::vector<const VbControl*>& inside);
};

// A label, check or option box whose caption its box still cuts after the
// caption pass (its room taken by the controls around it) draws a pixel
// smaller at a time until the caption fits or the font reaches the floor; the
// design font stays, so the next caption, size or fitting starts from it
// again. With whole words, a word wider than a label counts as cut too (a
// figure must not run out of its label); without, only lines below the box
// do (dot leaders may run on).
void ShrinkCaptionToItsBox(VbControl& control, int floorPixels, bool wholeWords);

// The registry of windows: created on their first reference, asked whether
// they are loaded, unloaded by name.
class Forms {
public:
    template <class F> F& get()
    {
        if (auto* f = find(QString::fromLatin1(F::FormName)))
            return *static_cast<F*>(f);
        auto* f = new F();
        add(f);
        f->Form_Load();
        if (loadHook) loadHook(*f);
        return *f;
    }
    // Runs on every window just after its Form_Load (the saved screen scheme).
    static inline void (*loadHook)(VbForm&) = nullptr;
    VbForm* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    // Runs the unload handlers; a window that cancels stays loaded.
    // Returns true when the window was unloaded.
    bool unload(VbForm& form, int unloadMode = 1);
    // Unloads every window without asking (the end of the program).
    void unloadAll();
    const std::vector<VbForm*>& loaded() const { return loaded_; }

    // The program's active window. Making another window active runs its
    // Form_Activate; the window system's activation comes here too, so a
    // return from another program does not count as an activation.
    VbForm* active() const { return active_; }
    void activate(VbForm& form);
    // A window that hides stops being the active one.
    void deactivate(VbForm& form);

    // Keeps the active window active while a message about what is being
    // typed in it comes and goes: the message is no change of window, so
    // the window's Form_Activate (an income window's switch to yearly
    // amounts) does not run under the user's entries.
    class Hold {
    public:
        explicit Hold(Forms& forms);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Forms& forms_;
        VbForm* previous_;
    };

    // While one lives, a window unloaded is hidden at once but deleted only
    // when the last goes: a wait that handles events runs under a command
    // (and the menu or button that ran it) still using the window the user
    // closed meanwhile.
    class DeletionHold {
    public:
        explicit DeletionHold(Forms& forms);
        ~DeletionHold();
        DeletionHold(const DeletionHold&) = delete;
        DeletionHold& operator=(const DeletionHold&) = delete;

    private:
        Forms& forms_;
    };

private:
    friend class VbForm;
    void add(VbForm* f);
    void forget(VbForm* f);
    int deletionHolds_ = 0;
    std::vector<QPointer<VbForm>> heldDeletions_;
    std::vector<VbForm*> loaded_;
    VbForm* active_ = nullptr;
    VbForm* held_ = nullptr;
};

Forms& forms();
bool IsFormLoaded(const QString& name);
// Unload statement of the windows' rules.
bool Unload(VbForm& form);
