/*
 * Maps calculation parameters onto the main window's controls by position: the i-th entry of
 * flagFields() belongs to flagBoxes[i], and the i-th entry of limitFields() belongs to
 * limitSpinners[i]. box and spinner find a control by its member pointer. snapshot reads every
 * control into a fresh CalcParams. The status methods pass their calls on to the panel with the
 * given index.
 */
#include "core/ui/maincontrols.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QLabel>

namespace zp {

// Returns null for a member that no field entry names.
QCheckBox* MainControls::box(bool CalcParams::*member) const
{
    const auto fields = flagFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].member == member)
            return flagBoxes.at(i);
    return nullptr;
}

UpDown* MainControls::spinner(int CalcParams::*member) const
{
    const auto fields = limitFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].member == member)
            return limitSpinners.at(i);
    return nullptr;
}

// Members that neither field list names keep the values a default CalcParams has.
CalcParams MainControls::snapshot() const
{
    CalcParams p;
    const auto flags = flagFields();
    for (std::size_t i = 0; i < flags.size(); ++i)
        p.*flags[i].member = flagBoxes.at(i)->isChecked();
    const auto limits = limitFields();
    for (std::size_t i = 0; i < limits.size(); ++i)
        p.*limits[i].member = limitSpinners.at(i)->position();
    return p;
}

// panel indexes statusPanels, so an index outside it throws std::out_of_range from at().
void MainControls::setStatusText(int panel, const QString& text) const
{
    statusPanels.at(std::size_t(panel))->setText(text);
}

void MainControls::setStatusWording(int panel, Wording wording) const
{
    statusPanels.at(std::size_t(panel))->setWording(std::move(wording));
}

Wording MainControls::statusWording(int panel) const { return statusPanels.at(std::size_t(panel))->wording(); }

void MainControls::rewordStatus() const
{
    for (StatusPanel* p : statusPanels)
        p->reword();
}

} // namespace zp
