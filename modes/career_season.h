// Stand-in for the career season's runner. Replaced when the career season is built.
#pragma once

int RunCareer(int isNew);
