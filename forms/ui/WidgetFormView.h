#pragma once

#include "forms/WindowView.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orx::forms::ui {

// The boxes of any window as the page rules see them: each control is found
// by its objectName among the window's descendants. Giving the focus to a
// control on a hidden tab page shows that page first.
class WidgetFormView : public forms::WindowView {
public:
    explicit WidgetFormView(QWidget* window);

    std::string text(model::FieldId field) const override;
    void setText(model::FieldId field, const std::string& text) override;
    bool isEdited(model::FieldId field) const override;
    void setFocus(model::FieldId field) override;
    void setEmphasis(model::FieldId field, bool emphasised) override;
    void setEnabled(model::FieldId field, bool enabled) override;
    void setVisible(model::FieldId field, bool visible) override;
    bool isChecked(model::FieldId field) const override;
    void setChecked(model::FieldId field, bool checked) override;
    int currentIndex(model::FieldId field) const override;
    void setCurrentIndex(model::FieldId field, int index) override;
    void emptyAllBoxes() override;

    // The control of that name; throws std::logic_error when the window has
    // none, since a rule naming a control that does not exist is a fault of
    // the program.
    QWidget* control(model::FieldId field) const;

    // Whether the user edited a control since the program last filled it:
    // only a text box is typed into, every other control counts as edited.
    static bool editedByUser(const QObject* control);

    // Shows every tab page that holds widget, outermost last.
    static void revealTabPagesOf(QWidget* widget);

private:
    QPointer<QWidget> window_;
    mutable QHash<QString, QPointer<QWidget>> found_;
};

} // namespace orx::forms::ui
