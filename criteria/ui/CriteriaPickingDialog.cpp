#include "criteria/ui/CriteriaPickingDialog.h"

#include "forms/ui/Layout.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orx::criteria::ui {

namespace {

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 737;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CriteriaPickingDialog::CriteriaPickingDialog(CriteriaTable table, model::DesignState& state,
                                             const engine::ProductData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
    , table_(table)
    , state_(state)
    , data_(data)
    , grid_(new QTableWidget(this)) {
    const PickingDialog& dialog = pickingDialog(table);
    setObjectName(toQString(dialog.objectName));
    setWindowTitle(toQString(dialog.caption));

    const auto columns = data.columnNames(kCriteriaDatabase, dialog.table);
    const auto rows = data.rows(kCriteriaDatabase, dialog.table);

    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setColumnCount(static_cast<int>(columns.size()));
    grid_->setRowCount(static_cast<int>(rows.size()));
    QStringList titles;
    for (const std::string& title : columns) {
        titles << QString::fromStdString(title);
    }
    grid_->setHorizontalHeaderLabels(titles);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size() && c < columns.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[r][c]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setVisible(false);
    grid_->resizeColumnsToContents();
    // A description longer than its column wraps, and its row grows to show
    // it whole, also when the user widens or narrows the column.
    grid_->setWordWrap(true);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->verticalHeader()->setMinimumSectionSize(grid_->verticalHeader()->defaultSectionSize());
    // The chosen row stays marked while the focus is on the OK button.
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    grid_->setPalette(palette);
    if (!rows.empty()) {
        grid_->setCurrentCell(0, 0);
        grid_->selectRow(0);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setAutoDefault(false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CriteriaPickingDialog::copyCurrentRow);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &CriteriaPickingDialog::copyCurrentRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    setFixedSize(forms::ui::scaledToScreen(this, kClientWidth),
                 forms::ui::scaledToScreen(this, kClientHeight));
}

void CriteriaPickingDialog::selectRowShowing(
    const std::function<bool(const model::DesignState&)>& shows) {
    for (int row = 0; row < grid_->rowCount(); ++row) {
        model::DesignState picked = state_;
        copyPickedRow(table_, data_, row, picked);
        if (shows(picked)) {
            grid_->setCurrentCell(row, 0);
            grid_->selectRow(row);
            return;
        }
    }
}

void CriteriaPickingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!fitted_) {
        fitted_ = true;
        forms::ui::centreOnScreen(this);
        fitColumnsToWidth();
        if (QTableWidgetItem* current = grid_->currentItem()) {
            grid_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
        }
    }
}

void CriteriaPickingDialog::fitColumnsToWidth() {
    // Long descriptions would push the value columns out of sight; the widest
    // column gives up the excess, and can still be widened by hand.
    const int available = grid_->viewport()->width();
    int total = 0;
    int widest = -1;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        total += grid_->columnWidth(c);
        if (widest < 0 || grid_->columnWidth(c) > grid_->columnWidth(widest)) {
            widest = c;
        }
    }
    if (widest >= 0 && total > available) {
        const int minimum = grid_->horizontalHeader()->minimumSectionSize();
        grid_->setColumnWidth(widest,
                              std::max(minimum, grid_->columnWidth(widest) - (total - available)));
    }
}

void CriteriaPickingDialog::copyCurrentRow() {
    const int row = grid_->currentRow();
    if (row < 0) {
        // An empty table has nothing to copy.
        reject();
        return;
    }
    copyPickedRow(table_, data_, row, state_);
    accept();
}

} // namespace orx::criteria::ui
