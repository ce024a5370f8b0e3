#include "nozzles/ui/NozzlePage.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/ui/Layout.h"
#include "nozzles/NozzleCatalogue.h"
#include "nozzles/NozzleControls.h"
#include "nozzles/NozzlePageRules.h"
#include "nozzles/NozzlePlacementRules.h"
#include "nozzles/ui/NozzlePlacementView.h"
#include "nozzles/ui/NozzleResultWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace orx::nozzles::ui {

namespace {

using forms::ui::objectNameOf;

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class NozzlePage final : public forms::ui::TerminalFamilyPage, public QObject {
public:
    explicit NozzlePage(forms::ui::TerminalPageSetup& setup)
        : rules_(setup.rules)
        , context_(setup.context)
        , mainWindow_(setup.mainWindow) {
        buildSelection(setup.areas.familyArea);
        if (setup.areas.subPages.size() >= 3) {
            buildPlacement(setup.areas.subPages[0]);
            buildInstallation(setup.areas.subPages[1]);
            buildDuct(setup.areas.subPages[2]);
        }
    }

    void pageShown(forms::PageContext& context) override {
        fillSizeList(context.state.nozzle.type);
        showNozzlePage(context);
    }

    void openResults(forms::PageContext& context, QWidget* owner) override {
        // Rows of wall nozzles close together are told about before the
        // window opens; the calculation itself stands.
        if (const auto notice = parallelJetsNotice(context.state)) {
            context.prompter.information(*notice);
        }
        const engine::SqliteProductData data(engine::dataFolder());
        showNozzleResultWindow(context.state, data, context.format, context.prompter, owner);
    }

private:
    template <typename Widget> Widget* named(Widget* widget, model::FieldId field) {
        widget->setObjectName(objectNameOf(field));
        return widget;
    }

    // Runs a rule of the page with the main window's context.
    void onLeave(QLineEdit* box, bool (*rule)(forms::PageContext&)) {
        rules_.onLeave(box, [this, rule] { return rule(context_); });
    }

    // A list whose choice the rules take.
    void onChoose(QComboBox* list, void (NozzlePage::*choose)(int)) {
        QObject::connect(list, &QComboBox::activated, this, [this, choose](int index) {
            rules_.run([this, choose, index] {
                (this->*choose)(index);
                return true;
            });
        });
    }

    void chooseType(int index) {
        fillSizeList(index);
        chooseNozzleType(context_, index);
    }
    void chooseSize(int index) { chooseNozzleSize(context_, index); }
    void chooseArrangement(int index) { chooseSupply(context_, index); }
    void chooseDuct(int index) { chooseDuctDiameter(context_, index); }

    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        type_ = named(new QComboBox(area), kTypeList);
        for (const std::string& item : nozzleTypeItems()) {
            type_->addItem(qText(item));
        }
        size_ = named(new QComboBox(area), kSizeList);
        auto* supply = named(new QComboBox(area), kSupplyList);
        for (std::string_view item : kSupplyItems) {
            supply->addItem(qText(item));
        }
        grid->addWidget(new QLabel(QStringLiteral("Nozzle type"), area), 0, 0);
        grid->addWidget(type_, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Size"), area), 1, 0);
        grid->addWidget(size_, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Supply"), area), 2, 0);
        grid->addWidget(supply, 2, 1);
        onLeave(forms::ui::addNumberRow(grid, QStringLiteral("Angle of the jet   [°]"),
                                        kJetAngleBox, area),
                leaveJetAngle);
        grid->setColumnStretch(1, 1);

        auto* layout = new QVBoxLayout(area);
        auto* group = new QGroupBox(QStringLiteral("Nozzle"), area);
        group->setLayout(grid);
        layout->addWidget(group);
        layout->addStretch();

        onChoose(type_, &NozzlePage::chooseType);
        onChoose(size_, &NozzlePage::chooseSize);
        onChoose(supply, &NozzlePage::chooseArrangement);
    }

    void buildPlacement(QWidget* page) {
        auto* grid = new QGridLayout;
        struct Row {
            const char* label;
            model::FieldId box;
            bool (*rule)(forms::PageContext&);
        };
        for (const Row& row : {Row{"X1   [m]", kX1Box, leaveX1}, Row{"X2   [m]", kX2Box, leaveX2},
                               Row{"X3   [m]", kX3Box, leaveX3}, Row{"X4   [m]", kX4Box, leaveX4},
                               Row{"on broad side - nb", kNbBox, leaveNozzleCount},
                               Row{"db   [m]", kDbBox, leaveNozzleSpacing},
                               Row{"H   [m]", kHBox, leaveInstallationHeight}}) {
            onLeave(forms::ui::addNumberRow(grid, QString::fromUtf8(row.label), row.box, page),
                    row.rule);
        }
        QLineEdit* vol =
            forms::ui::addNumberRow(grid, QStringLiteral("Vol   [l/s]"), kVolBox, page);
        forms::ui::setShownOnly(vol);
        vol->setFocusPolicy(Qt::NoFocus);

        auto* show =
            forms::ui::makeButton(QStringLiteral("Show Placement"), kShowPlacementButton, page);
        rules_.onClick(show, [this] {
            if (mayShowPlacement(context_)) {
                showNozzlePlacementView(context_.state, context_.format, mainWindow_);
            }
        });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(show);
        buttons->addStretch();

        auto* note = new QLabel(
            QStringLiteral("X1, X2 from the left and right walls (ceiling and ducts); X3, X4 "
                           "from the lower and upper walls; nb nozzles db apart, measured "
                           "between the nozzle centres."),
            page);
        note->setWordWrap(true);

        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->addWidget(note);
        layout->addStretch();
    }

    void buildInstallation(QWidget* page) {
        auto* installations =
            named(new QGroupBox(QStringLiteral("Installation"), page), kInstallationGroup);
        auto* installationColumn = new QVBoxLayout(installations);
        const std::array<std::pair<const char*, model::FieldId>, kInstallationCount>
            installationButtons{
                {{"Axial installation", kAxialButton}, {"Branch installation", kBranchButton}}};
        for (std::size_t i = 0; i < installationButtons.size(); ++i) {
            auto* button = named(
                new QRadioButton(QString::fromUtf8(installationButtons[i].first), installations),
                installationButtons[i].second);
            installationColumn->addWidget(button);
            const int installation = static_cast<int>(i);
            rules_.onClick(button,
                           [this, installation] { chooseInstallation(context_, installation); });
        }

        auto* ducts = named(new QGroupBox(QStringLiteral("Velocity in the duct ( * )"), page),
                            kDuctVelocityGroup);
        auto* ductGrid = new QGridLayout(ducts);
        for (std::size_t i = 0; i < kDuctVelocityButtons.size(); ++i) {
            auto* button =
                named(new QRadioButton(QStringLiteral("vk = %1m/s").arg(kDuctVelocities[i]), ducts),
                      kDuctVelocityButtons[i]);
            ductGrid->addWidget(button, static_cast<int>(i % 3), static_cast<int>(i / 3));
            const int choice = static_cast<int>(i);
            rules_.onClick(button, [this, choice] { chooseDuctVelocity(context_, choice); });
        }

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(installations);
        layout->addWidget(ducts);
        auto* note = new QLabel(QStringLiteral("* Velocity in the duct is valid for branch "
                                               "installation. A nozzle on a duct in the space "
                                               "is always a branch nozzle, at the velocity of "
                                               "its duct."),
                                page);
        note->setWordWrap(true);
        layout->addWidget(note);
        layout->addStretch();
    }

    void buildDuct(QWidget* page) {
        auto* grid = new QGridLayout;
        auto* diameters = named(new QComboBox(page), kDuctDiameterList);
        for (const std::string& item : ductDiameterItems()) {
            diameters->addItem(qText(item));
        }
        grid->addWidget(new QLabel(QStringLiteral("Duct dimensions ( ISO 7807 )   D [mm]"), page),
                        0, 0);
        grid->addWidget(diameters, 0, 1);
        onChoose(diameters, &NozzlePage::chooseDuct);
        onLeave(forms::ui::addNumberRow(grid, QStringLiteral("Installation angle   [°]"),
                                        kInstallationAngleBox, page),
                leaveInstallationAngle);
        for (const auto& [label, box] :
             {std::pair{"Distance between the ducts - a   [m]", kDuctDistanceBox},
              std::pair{"Velocity in the duct - vk   [m/s]", kDuctVelocityBox}}) {
            QLineEdit* shown = forms::ui::addNumberRow(grid, QString::fromUtf8(label), box, page);
            forms::ui::setShownOnly(shown);
            shown->setFocusPolicy(Qt::NoFocus);
        }
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addStretch();
    }

    void fillSizeList(int type) {
        const QSignalBlocker blocker(size_);
        size_->clear();
        for (const std::string& item : nozzleSizeItems(type)) {
            size_->addItem(qText(item));
        }
    }

    forms::ui::InputRules& rules_;
    forms::PageContext context_;
    QWidget* mainWindow_;
    QComboBox* type_ = nullptr;
    QComboBox* size_ = nullptr;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createNozzlePage(forms::ui::TerminalPageSetup& setup) {
    return std::make_unique<NozzlePage>(setup);
}

} // namespace orx::nozzles::ui
