# Runs a fuzz target for a fixed number of inputs from its seeds, into an
# empty scratch folder that is removed afterwards.
#   -DFUZZ=<program> -DSEEDS=<seed folder> -DSCRATCH=<scratch folder>
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${FUZZ} -runs=10000 -seed=1 -max_len=1024 -timeout=10 -print_final_stats=1
    ${SCRATCH} ${SEEDS}
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${SCRATCH})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZ} failed (${rc})")
endif()
