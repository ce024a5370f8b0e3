#pragma once

#include "app/pages/ProjectRules.h"
#include "app/ui/ProjectHistory.h"
#include "forms/PageContext.h"
#include "forms/TerminalPages.h"
#include "forms/ui/InputRules.h"
#include "forms/ui/TerminalFamilyPage.h"
#include "forms/ui/WidgetFormView.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QTabWidget;

namespace orx::app::ui {

// The main window: the seven input pages. Every box writes its
// design-state field when the user leaves it; the terminal pages run their
// family's Calculate.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(model::DesignState& state, model::Prompter& prompter, model::NumberFormat format,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // A project to open once the window has been shown (orx FILE.orx).
    void openProjectAtStart(const QString& path);

    // The logo bitmap in the data folder for a screen of that many pixels per
    // logical inch, and its size.
    struct LogoBitmap {
        QString file;
        QSize size;
    };
    static LogoBitmap logoFor(int logicalDpi);

Q_SIGNALS:
    // The first showing is done: defaults applied, logo loaded, project of
    // the command line opened.
    void startupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildProjectDataPage();
    QWidget* buildSpaceDefinitionPage();
    QWidget* buildTerminalPage(const forms::TerminalPage& page);
    void wireProjectDataPage();
    void wireSpaceDefinitionPage();
    void wireTerminalPage(const forms::TerminalPage& page);
    void orderTabStops(const forms::TerminalPage& page);
    void pageChanged(int index);
    void finishStartup();
    void loadLogo();
    void openDesignCriteria(int caller);
    void openFlowInCubicMetres(const forms::TerminalPage& page);
    void calculate(const forms::TerminalPage& page);
    // "Select size…": the size selection's dialog, then its size in the
    // page's lists.
    void selectSizeOf(const forms::TerminalPage& page);
    void fillRecentProjectsMenu();
    void openRecentProject(const QString& path);
    void rememberOpenProject();
    forms::PageContext pageContext();
    pages::ProjectContext projectContext();
    const forms::TerminalFamily& familyOf(const forms::TerminalPage& page) const;
    template <typename T> T* find(model::FieldId field) const;

    model::DesignState& state_;
    model::Prompter& prompter_;
    ProjectHistory history_;
    ProjectHistoryPrompter projectPrompter_;
    model::NumberFormat format_;
    forms::ui::WidgetFormView view_;
    forms::ui::InputRules rules_;
    QTabWidget* pages_ = nullptr;
    QLabel* logo_ = nullptr;
    QMenu* recentProjects_ = nullptr;
    std::array<std::unique_ptr<forms::ui::TerminalFamilyPage>, forms::kTerminalPageCount> families_;
    std::optional<QString> startupProject_;
    bool shown_ = false;
    bool closing_ = false;
};

} // namespace orx::app::ui
