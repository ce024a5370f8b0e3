#include "app/ui/SizeSelectionDialog.h"

#include "forms/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace orx::app::ui {

namespace {

constexpr int kSortRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

// A cell that sorts by its number where it has one, so that "9.5" comes
// before "21.4"; cells without a number come after every number.
class SelectionItem final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(kSortRole);
        const QVariant theirs = other.data(kSortRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        return QTableWidgetItem::operator<(other);
    }
};

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

SizeSelectionDialog::SizeSelectionDialog(const FamilyDescriptor& family,
                                         const model::DesignState& state,
                                         const engine::ProductData& data,
                                         model::NumberFormat format, QWidget* parent)
    : QDialog(parent)
    , family_(family)
    , state_(state)
    , data_(data)
    , format_(format) {
    setObjectName(QStringLiteral("SizeSelectionDialog"));
    setWindowTitle(QStringLiteral("Select size"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("SizeSelectionSummary"));
    allModels_ = new QCheckBox(QStringLiteral("Sizes of all models"), this);
    allModels_->setObjectName(QStringLiteral("AllModelsBox"));
    secondKey_ = new QComboBox(this);
    secondKey_->setObjectName(QStringLiteral("SecondKeyList"));
    secondKey_->addItem(QStringLiteral("lowest LpA"));
    secondKey_->addItem(QStringLiteral("lowest dpt"));

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("SizeTable"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // One line per size: a long reason is read in full in its tooltip.
    table_->setWordWrap(false);
    table_->setSortingEnabled(true);

    auto* buttons = new QDialogButtonBox(this);
    use_ = buttons->addButton(QStringLiteral("Use this size"), QDialogButtonBox::AcceptRole);
    use_->setObjectName(QStringLiteral("UseThisSizeButton"));
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto* options = new QHBoxLayout;
    options->addWidget(allModels_);
    options->addSpacing(forms::ui::scaledToScreen(this, 24));
    options->addWidget(new QLabel(QStringLiteral("Sizes of the same face area by"), this));
    options->addWidget(secondKey_);
    options->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(options);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    connect(allModels_, &QCheckBox::toggled, this, [this] { evaluate(); });
    connect(secondKey_, &QComboBox::activated, this, [this] {
        rankSizes(selection_, chosenKey());
        fillTable();
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { use_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { useSelectedSize(); });
    connect(use_, &QPushButton::clicked, this, [this] { useSelectedSize(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    evaluate();
    resize(forms::ui::scaledToScreen(this, 1400), forms::ui::scaledToScreen(this, 800));
}

SecondKey SizeSelectionDialog::chosenKey() const {
    return secondKey_->currentIndex() == 0 ? SecondKey::soundPressure : SecondKey::pressureDrop;
}

void SizeSelectionDialog::evaluate() {
    try {
        selection_ =
            selectSizes(family_, state_, data_, format_, allModels_->isChecked(), chosenKey());
    } catch (const engine::ProductDataError& failure) {
        // A product table that cannot be read leaves no size to show.
        selection_ = {};
        summary_->setText(qText(failure.what()));
        fillTable();
        return;
    }
    summary_->setText(qText(criteriaSummary(selection_, state_.vH1, state_.LpA, format_)));
    fillTable();
}

void SizeSelectionDialog::fillTable() {
    const SelectionTable table = selectionTable(selection_, format_);
    table_->setSortingEnabled(false);
    table_->clear();
    table_->setColumnCount(static_cast<int>(table.headers.size()));
    table_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList headers;
    for (const std::string& header : table.headers) {
        headers << qText(header);
    }
    table_->setHorizontalHeaderLabels(headers);
    const QColor failing(Qt::red);
    const double last = std::numeric_limits<double>::max();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const SizeEvaluation& size = selection_.sizes[r];
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const SelectionCell& cell = table.rows[r][c];
            auto* item = new SelectionItem(qText(cell.text));
            item->setData(kRowRole, static_cast<int>(r));
            if (table.numeric[c]) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The rank column of a failing size keeps the catalogue's
                // order after the passing ones.
                item->setData(kSortRole, cell.value ? *cell.value
                                         : c == 0   ? selection_.passingCount + size.listOrder + 1.0
                                                    : last);
            }
            if (cell.failing) {
                item->setForeground(failing);
                if (table.numeric[c]) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
            }
            if (c + 1 == table.rows[r].size()) {
                item->setToolTip(qText(cell.text));
            }
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table_->setSortingEnabled(true);
    table_->sortItems(0, Qt::AscendingOrder);
    // Measured with the sort mark in the header.
    table_->resizeColumnsToContents();
    if (table_->rowCount() > 0) {
        table_->selectRow(0);
    }
    use_->setEnabled(!table_->selectedItems().isEmpty());
}

void SizeSelectionDialog::useSelectedSize() {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const int row = selected.front()->data(kRowRole).toInt();
    chosen_ = selection_.sizes[static_cast<std::size_t>(row)].choice;
    accept();
}

} // namespace orx::app::ui
