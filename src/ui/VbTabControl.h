#pragma once
// A tabbed-page control. Controls made with it as their container lie on one
// of its pages; those of every page but the selected one are kept
// PageOffset twips to the left of their places (a negative Left), and are
// moved back when their page is selected, as the windows' rules expect.
// Controls inside a frame on a page keep their place relative to the frame.
#include "ui/VbControls.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <vector>

class VbTabControl : public VbControl {
public:
    static constexpr float PageOffset = 75000;

    VbTabControl(VbForm* form, const CtlSpec& def, const QStringList& captions);

    int Tabs() const { return int(captions_.size()); }
    QString TabCaption(int page) const { return captions_.value(page); }
    // The selected page, from 0. Selecting another page moves the controls and
    // raises Click with the page left; a page the control lacks is refused.
    int Tab() const { return tab_; }
    void setTab(int page);
    // Click: the page changed (by the user or by code); the argument is the page left.
    void onClick(std::function<void(int previousTab)> handler);
    // Runs the Click handling of the selected page, as a change to it would.
    void click();

    // Puts a control made with this control as its container on a page; the
    // control is given with its place on that page.
    void addToPage(VbControl* control, int page);
    // The page of a control placed directly on this control, else -1.
    int pageOf(const VbControl* control) const;
    // The right edge, in its own twips, of the controls placed on its pages,
    // each where it stands while its page is shown, hidden ones too.
    float pagesRight() const;

    // Tab strip in twips (design and current) and its caption font follows FontSize.
    float TabMaxWidth() const { return tabMaxWidth_; }
    float TabHeight() const { return tabHeight_; }
    void setTabHeightDesign(float twips);
    // Fitting only: the strip from its design times the scales.
    void fitTabStrip(float horizontal, float vertical);
    // Fitting only: a control directly on a page gets Left = its place on its
    // page x scale, and keeps lying off to the left while its page is not shown.
    void fitChildLeft(VbControl* control, float scale);

    // Painting taken over: the control draws its face into an image, the
    // filter changes it, and the image is what shows. Empty: drawn directly.
    void setFaceFilter(std::function<void(QImage&)> filter);

    // Takes what the pages not shown hold out of the Tab order (the strip
    // calls it as it shows; selecting a page does it too).
    void holdAwayPagesOutOfTabOrder();
    const std::function<void(QImage&)>& faceFilter() const { return faceFilter_; }

private:
    struct Child {
        VbControl* control;
        int page;
        bool away; // moved off to the left
        float awayFrom; // the Left it had on its page when moved away
        std::vector<QPointer<QWidget>> tabStops; // taken out of the Tab order while away
    };
    void moveChild(Child& c, bool away);
    static void holdOutOfTabOrder(Child& c);
    QStringList captions_;
    int tab_ = 0;
    std::vector<Child> children_;
    std::vector<std::function<void(int)>> handlers_;
    std::function<void(QImage&)> faceFilter_;
    float tabMaxWidthDesign_ = 0, tabMaxWidth_ = 0;
    float tabHeightDesign_ = 540, tabHeight_ = 540;
};
