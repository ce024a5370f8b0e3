#include "forms/ui/WidgetFormView.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <stdexcept>

namespace orx::forms::ui {

namespace {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string fromQString(const QString& text) {
    return text.toStdString();
}

std::string fieldName(model::FieldId field) {
    return std::string(field.name);
}

} // namespace

WidgetFormView::WidgetFormView(QWidget* window)
    : window_(window) {}

QWidget* WidgetFormView::control(model::FieldId field) const {
    const QString name =
        QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
    if (const auto cached = found_.value(name)) {
        return cached;
    }
    QWidget* widget = window_ ? window_->findChild<QWidget*>(name) : nullptr;
    if (!widget) {
        const std::string windowName = window_ ? window_->objectName().toStdString() : "?";
        throw std::logic_error("window " + windowName + " has no control " + fieldName(field));
    }
    found_.insert(name, widget);
    return widget;
}

std::string WidgetFormView::text(model::FieldId field) const {
    QWidget* widget = control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return fromQString(edit->text());
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        return fromQString(plain->toPlainText());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return fromQString(label->text());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return fromQString(combo->currentText());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return fromQString(button->text());
    }
    throw std::logic_error("control " + fieldName(field) + " holds no text");
}

void WidgetFormView::setText(model::FieldId field, const std::string& text) {
    QWidget* widget = control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(toQString(text));
        edit->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(toQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toQString(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
        combo->setEditText(toQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(toQString(text));
    } else {
        throw std::logic_error("control " + fieldName(field) + " holds no text");
    }
}

void WidgetFormView::revealTabPagesOf(QWidget* widget) {
    for (QWidget* child = widget; child && !child->isWindow(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack) {
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            tabs->setCurrentWidget(child);
        } else {
            stack->setCurrentWidget(child);
        }
    }
}

bool WidgetFormView::isEdited(model::FieldId field) const {
    return editedByUser(control(field));
}

bool WidgetFormView::editedByUser(const QObject* control) {
    const auto* box = qobject_cast<const QLineEdit*>(control);
    return !box || box->isModified();
}

void WidgetFormView::setFocus(model::FieldId field) {
    QWidget* widget = control(field);
    revealTabPagesOf(widget);
    // Nothing gives the window back its activation after a message box
    // when there is no window manager; ask for it before the focus.
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->selectAll();
    }
}

void WidgetFormView::setEmphasis(model::FieldId field, bool emphasised) {
    QWidget* widget = control(field);
    QPalette palette = widget->palette();
    const QColor normal = QApplication::palette(widget).color(QPalette::Text);
    palette.setColor(QPalette::Text, emphasised ? QColor(Qt::red) : normal);
    widget->setPalette(palette);
}

void WidgetFormView::setEnabled(model::FieldId field, bool enabled) {
    control(field)->setEnabled(enabled);
}

void WidgetFormView::setVisible(model::FieldId field, bool visible) {
    control(field)->setVisible(visible);
}

bool WidgetFormView::isChecked(model::FieldId field) const {
    QWidget* widget = control(field);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->isChecked();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        return group->isChecked();
    }
    throw std::logic_error("control " + fieldName(field) + " cannot be checked");
}

void WidgetFormView::setChecked(model::FieldId field, bool checked) {
    QWidget* widget = control(field);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setChecked(checked);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setChecked(checked);
    } else {
        throw std::logic_error("control " + fieldName(field) + " cannot be checked");
    }
}

int WidgetFormView::currentIndex(model::FieldId field) const {
    QWidget* widget = control(field);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentIndex();
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return list->currentRow();
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        return tabs->currentIndex();
    }
    // A track bar's entry is its position.
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        return slider->value();
    }
    throw std::logic_error("control " + fieldName(field) + " has no entries");
}

void WidgetFormView::setCurrentIndex(model::FieldId field, int index) {
    QWidget* widget = control(field);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(index);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        tabs->setCurrentIndex(index);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setValue(index);
    } else {
        throw std::logic_error("control " + fieldName(field) + " has no entries");
    }
}

void WidgetFormView::emptyAllBoxes() {
    if (!window_) {
        return;
    }
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        // The line edit inside an editable combo box belongs to its list.
        if (!qobject_cast<QComboBox*>(edit->parentWidget())) {
            edit->clear();
        }
    }
}

} // namespace orx::forms::ui
