#include "grafmenu/plotprep/frequency/freq_prob.hpp"

#include "grafmenu/plotprep/frequency/frequency_scatterplot.hpp"
#include "grafmenu/plotprep/frequency/probability_plot.hpp"

namespace nuv::grafmenu {

void prep_freq_prob(Preparation& prep, GraphDescription& description) {
    // The probability plots are the ones of the category of other graphs; the frequency scatterplot is a scatterplot.
    if (prep.request.type() == GraphType::Other)
        prep_probability_plot(prep, description);
    else
        prep_frequency_scatterplot(prep, description);
}

} // namespace nuv::grafmenu
